;-TOP

; Hookwright -  Event Menu

; ***************************************************************************************

Procedure EventMenu_MacAbout()
  MessageRequester("About", "Demo 1.0")
EndProcedure

; ***************************************************************************************

Procedure EventMenu_MacPreferences()
  
EndProcedure

; ***************************************************************************************

Procedure EventMenu_MacQuit()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

Procedure EventMenu_Window_0_MenuItem_Exit()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

; IDE Options = PureBasic 5.50 (MacOS X - x64)
; CursorPosition = 12
; Folding = --
; EnableXP
