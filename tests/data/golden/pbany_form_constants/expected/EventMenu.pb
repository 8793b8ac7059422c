;-TOP

; Hookwright -  Event Menu

; ***************************************************************************************

Procedure EventMenu_Window_0_Toolbar_Open()
  FileOpen(EventMenu())
EndProcedure

; ***************************************************************************************

Procedure EventMenu_Window_0_MenuItem_1()
  FileOpen(EventMenu())
EndProcedure

; ***************************************************************************************

Procedure EventMenu_Window_0_MenuItem_2()
  
EndProcedure

; ***************************************************************************************

