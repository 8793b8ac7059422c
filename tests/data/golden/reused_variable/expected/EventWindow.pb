;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Window_Squares()
  
  CompilerIf Defined(Resize_Window_Squares, #PB_Procedure)
    Resize_Window_Squares()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Window_Squares()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

