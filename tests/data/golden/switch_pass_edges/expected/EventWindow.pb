;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Win_A()
  
  CompilerIf Defined(Resize_Win_A, #PB_Procedure)
    Resize_Win_A()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventSize_Win_B()
  
  CompilerIf Defined(Resize_Win_B, #PB_Procedure)
    Resize_Win_B()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventSize_Win_C()
  
  CompilerIf Defined(Resize_Win_C, #PB_Procedure)
    Resize_Win_C()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Win_A()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

Procedure EventExit_Win_B()
  CloseWindow(#Win_B)
EndProcedure

; ***************************************************************************************

Procedure EventExit_Win_C()
  CloseWindow(#Win_C)
EndProcedure

; ***************************************************************************************

