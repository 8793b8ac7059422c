;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_hwnd()
  
  CompilerIf Defined(Resize_hwnd, #PB_Procedure)
    Resize_hwnd()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_hwnd()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

