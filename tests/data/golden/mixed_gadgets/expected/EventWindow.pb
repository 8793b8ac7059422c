;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Window_Search()
  
  CompilerIf Defined(Resize_Window_Search, #PB_Procedure)
    Resize_Window_Search()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Window_Search()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

