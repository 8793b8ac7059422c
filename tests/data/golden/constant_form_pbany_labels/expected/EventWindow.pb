;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Window_Login()
  
  CompilerIf Defined(Resize_Window_Login, #PB_Procedure)
    Resize_Window_Login()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Window_Login()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

