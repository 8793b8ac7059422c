;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Dlg()
  
  CompilerIf Defined(Resize_Dlg, #PB_Procedure)
    Resize_Dlg()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Dlg()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

