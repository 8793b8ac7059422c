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
EndEnumeration

;- MenuItem Constants
Enumeration
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_0_Button_0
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

Procedure Open_Window_0(x = 0, y = 0, width = 400, height = 200)
  OpenWindow(#Window_0, #PB_Ignore, #PB_Ignore, width, height, "Minimal", #PB_Window_SystemMenu)
  ButtonGadget(#Window_0_Button_0, 10, 10, 120, 25, "Click")
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

