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
  If MessageRequester("Quit", "Really quit?", #PB_MessageRequester_YesNo) = #PB_MessageRequester_Yes
    ExitApplication = 1
  EndIf
EndProcedure

; ***************************************************************************************

