; more helpers, in a folder of the project
Procedure HideMain()
  HideWindow(#Window_0, #True)
EndProcedure
