;-TOP

; Hookwright -  Event Menu

; ***************************************************************************************

Procedure EventMenu_Window_Main_MenuItem_Open()
  
EndProcedure

; ***************************************************************************************

Procedure EventMenu_Window_Main_MenuItem_Quit()
  
EndProcedure

; ***************************************************************************************

Procedure EventMenu_Window_Main_Toolbar_Open()
  
EndProcedure

; ***************************************************************************************

