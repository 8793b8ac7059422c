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
  #Window_Edit
EndEnumeration

;- Menubar Constants
Enumeration
  #Window_Edit_Menu
EndEnumeration

;- MenuItem Constants
Enumeration
  #Window_Edit_Menu_Open
  #Window_Edit_Menu_Save
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_Edit_Btn_Ok
  #Window_Edit_Txt_Name
  #Window_Edit_Str_Name
  #Window_Edit_Img_Flag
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
EndEnumeration


; ***************************************************************************************

;- Load Font

;- Image Plugin

UsePNGImageDecoder()

;- Load Images
LoadImage(#MyImage_0, "flag.png")


; ***************************************************************************************

IncludeFile "LoadLanguage.pb"

; ***************************************************************************************

Procedure Open_Window_Edit(x = 0, y = 0, width = 400, height = 300)
  OpenWindow(#Window_Edit, x, y, width, height, "Editor", #PB_Window_SystemMenu)
  CreateMenu(#Window_Edit_Menu, WindowID(#Window_Edit))
  MenuTitle(MyLanguage("File"))
  MenuItem(#Window_Edit_Menu_Open, MyLanguage("Open") + #TAB$ + "Ctrl+O")
  MenuItem(#Window_Edit_Menu_Save, MyLanguage("Save"))
  ButtonGadget(#Window_Edit_Btn_Ok, 10, 250, 80, 25, MyLanguage("OK"))
  TextGadget(#Window_Edit_Txt_Name, 10, 10, 80, 20, MyLanguage("Name"))
  StringGadget(#Window_Edit_Str_Name, 100, 10, 200, 20, MyLanguage(""))
  ImageGadget(#Window_Edit_Img_Flag, 300, 250, 32, 32, ImageID(#MyImage_0))
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

