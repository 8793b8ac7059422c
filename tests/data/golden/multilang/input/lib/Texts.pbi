; Texts of the developer's own dialogs
Procedure ShowAbout()
  MessageRequester(MyLanguage("About"), MyLanguage("Version"))
EndProcedure
