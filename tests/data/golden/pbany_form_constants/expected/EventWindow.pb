;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Window_0()
  
  CompilerIf Defined(Resize_Window_0, #PB_Procedure)
    Resize_Window_0()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Window_0()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

