;-TOP

; Hookwright - CommonFile (Do Not Edit - Always Overwrite)

; ***************************************************************************************

Procedure MyEventResizeGadget(Gadget, x, y, width, height)
  If IsGadget(Gadget)
    ResizeGadget(Gadget, x, y, width, height)
  EndIf
EndProcedure

Macro ResizeGadget(Gadget, x, y, width, height)
  MyEventResizeGadget(Gadget, x, y, width, height)
EndMacro

; ***************************************************************************************

;- Window Constants
Enumeration
  #Window_0
EndEnumeration

;- Menubar Constants
Enumeration
  #Window_0_Menu
EndEnumeration

;- MenuItem Constants
Enumeration
  #Window_0_MenuItem_Exit
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_0_Text_0
  #Window_0_Button_0
  #Window_0_Button_1
EndEnumeration

;- StatusBar Constants
Enumeration
EndEnumeration

;- ToolBar Constants
Enumeration
EndEnumeration

;- Font Constants
Enumeration
EndEnumeration

;- Image Constants
Enumeration
EndEnumeration


; ***************************************************************************************

;- Load Font

;- Image Plugin

;- Load Images


; ***************************************************************************************

Procedure Open_Window_0(x = 0, y = 0, width = 300, height = 200)
  OpenWindow(#Window_0, #PB_Ignore, #PB_Ignore, width, height, "Demo", #PB_Window_SystemMenu)
  CreateMenu(#Window_0_Menu, WindowID(#Window_0))
  MenuTitle("File")
  MenuItem(#Window_0_MenuItem_Exit, "Exit")
  TextGadget(#Window_0_Text_0, 10, 10, 100, 20, "Name:")
  ButtonGadget(#Window_0_Button_0, 10, 40, 100, 25, "OK")
  ButtonGadget(#Window_0_Button_1, 120, 40, 100, 25, "Cancel")
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

