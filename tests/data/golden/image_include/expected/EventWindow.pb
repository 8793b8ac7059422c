;-TOP

; Hookwright -  Event Window

; ***************************************************************************************

Procedure EventSize_Gallery()
  
  CompilerIf Defined(Resize_Gallery, #PB_Procedure)
    Resize_Gallery()
  CompilerEndIf
  
EndProcedure

; ***************************************************************************************

Procedure EventExit_Gallery()
  ExitApplication = 1
EndProcedure

; ***************************************************************************************

