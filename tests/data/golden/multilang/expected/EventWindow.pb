;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Window_Edit()
  
  CompilerIf Defined(Resize_Window_Edit, #PB_Procedure)
    Resize_Window_Edit()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Window_Edit()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

