;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_frmMain()
  
  CompilerIf Defined(Resize_frmMain, #PB_Procedure)
    Resize_frmMain()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_frmMain()
  CloseWindow(#frmMain)
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

