;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Window_Main()
  
  CompilerIf Defined(Resize_Window_Main, #PB_Procedure)
    Resize_Window_Main()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventSize_Window_About()
  
  CompilerIf Defined(Resize_Window_About, #PB_Procedure)
    Resize_Window_About()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Window_Main()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

Procedure EventExit_Window_About()
  CloseWindow(#Window_About)
EndProcedure

; ***************************************************************************************

