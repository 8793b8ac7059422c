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
  #Win_A
  #Win_B
  #Win_C
EndEnumeration

;- Menubar Constants
Enumeration
  #Win_A_Menu
EndEnumeration

;- MenuItem Constants
Enumeration
  #Win_A_Mi_1
EndEnumeration

;- Gadget Constants
Enumeration
  #Win_A_Btn_1
  #Win_A_Btn_2
  #Win_A_Txt_1
  #Win_A_Img_1
  #Win_A_Img_3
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
  #MyImage_0
  #MyImage_1
EndEnumeration


; ***************************************************************************************

;- Load Font

;- Image Plugin

UsePNGImageDecoder()

;- Load Images
LoadImage(#MyImage_0, "one.png")
LoadImage(#MyImage_1, "")


; ***************************************************************************************

IncludeFile "LoadLanguage.pb"

; ***************************************************************************************

Procedure Open_Win_A()
  OpenWindow(#Win_A, #PB_Ignore, #PB_Ignore, 300, 200, "A", #PB_Window_SystemMenu)
  CreateMenu(#Win_A_Menu, WindowID(#Win_A))
  MenuTitle(MyLanguage("Edit\tX"))
  MenuItem(#Win_A_Mi_1, MyLanguage("Cut") + #TAB$ + "Ctrl+X" + #TAB$ + "Shift+Del")
  DisableMenuItem(#Win_A_Mi_1, 1)
  ButtonGadget(#Win_A_Btn_1, 10, 10, 80, 25, MyLanguage("Save")) : SetGadgetText(#Win_A_Btn_1, MyLanguage("Other"))
  ButtonGadget(#Win_A_Btn_2, 1, 1, 1, 1, MyLanguage("Go")) : Debug "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"
  TextGadget(#Win_A_Txt_1, 10, 40, 80, 20, MyLanguage("Open"))
  ; a comment with MyLanguage("Quoted") text
  ImageGadget(#Win_A_Img_1, 10, 70, 32, 32, 0)
  ImageGadget(#Win_A_Img_3, 90, 70, 32, 32, 0)
EndProcedure

; ***************************************************************************************

Procedure Open_Win_B()
  OpenWindow(#Win_B, #PB_Ignore, #PB_Ignore, 200, 100, "Hello, World", WindowID(#Win_A))
EndProcedure

; ***************************************************************************************

Procedure Open_Win_C()
  OpenWindow(#Win_C, #PB_Ignore, #PB_Ignore, 10, 10, "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT", #PB_Window_Tool, WindowID(#Win_A))
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

