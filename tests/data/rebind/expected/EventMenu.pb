;-TOP

; Hookwright -  Event Menu

; ***************************************************************************************

Procedure EventMenu_MacAbout()
  
EndProcedure

; ***************************************************************************************

Procedure EventMenu_MacPreferences()
  
EndProcedure

; ***************************************************************************************

Procedure EventMenu_MacQuit()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

Procedure EventMenu_frmMain_mnuOpen()
  SetMenuItemState(#frmMain_Menu, #frmMain_mnuOpen, 1)
EndProcedure

; ***************************************************************************************

Procedure EventMenu_frmMain_MenuItem_Quit()
  PostEvent(#PB_Event_CloseWindow, #frmMain, 0)
EndProcedure

; ***************************************************************************************

