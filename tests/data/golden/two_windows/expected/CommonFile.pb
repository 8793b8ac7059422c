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
  #Window_Main
  #Window_About
EndEnumeration

;- Menubar Constants
Enumeration
  #Window_Main_Menu
EndEnumeration

;- MenuItem Constants
Enumeration
  #Window_Main_MenuItem_Open
  #Window_Main_MenuItem_Quit
  #Window_Main_Toolbar_Open
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_Main_Text_Info
  #Window_Main_Frame_Box
  #Window_Main_Image_Logo
  #Window_Main_List_Files
  #Window_Main_Editor_Notes
  #Window_Main_Splitter_0
  #Window_About_Frame_3D
  #Window_About_Text_Version
  #Window_About_Button_Close
EndEnumeration

;- StatusBar Constants
Enumeration
  #Window_Main_StatusBar
EndEnumeration

;- ToolBar Constants
Enumeration
  #Window_Main_ToolBar
EndEnumeration

;- Font Constants
Enumeration
  #Font_Title
EndEnumeration

;- Image Constants
Enumeration
  #Img_Logo
  #Img_Open
EndEnumeration


; ***************************************************************************************

;- Load Font
LoadFont(#Font_Title,"Arial", 12, #PB_Font_Bold)

;- Image Plugin

UsePNGImageDecoder()

;- Load Images
LoadImage(#Img_Logo, "logo.png")
LoadImage(#Img_Open, "open.bmp")


; ***************************************************************************************

Procedure Open_Window_Main(x = 0, y = 0, width = 600, height = 400)
  OpenWindow(#Window_Main, #PB_Ignore, #PB_Ignore, width, height, "Main", #PB_Window_SystemMenu | #PB_Window_SizeGadget)
  CreateMenu(#Window_Main_Menu, WindowID(#Window_Main))
  MenuTitle("File")
  MenuItem(#Window_Main_MenuItem_Open, "Open" + #TAB$ + "Ctrl+O")
  MenuBar()
  MenuItem(#Window_Main_MenuItem_Quit, "Quit" + #TAB$ + "Ctrl+Q")
  CreateToolbar(#Window_Main_ToolBar, WindowID(#Window_Main))
  ToolBarImageButton(#Window_Main_Toolbar_Open, ImageID(#Img_Open))
  ToolBarToolTip(#Window_Main_ToolBar, #Window_Main_Toolbar_Open, "Open a file")
  CreateStatusBar(#Window_Main_StatusBar, WindowID(#Window_Main))
  AddStatusBarField(#PB_Ignore)
  StatusBarText(#Window_Main_StatusBar, 0, "Ready")
  TextGadget(#Window_Main_Text_Info, 10, 10, 200, 20, "Files:")
  SetGadgetFont(#Window_Main_Text_Info, FontID(#Font_Title))
  FrameGadget(#Window_Main_Frame_Box, 220, 5, 370, 60, "Logo")
  ImageGadget(#Window_Main_Image_Logo, 230, 20, 32, 32, ImageID(#Img_Logo))
  ListViewGadget(#Window_Main_List_Files, 0, 0, 0, 0)
  EditorGadget(#Window_Main_Editor_Notes, 0, 0, 0, 0)
  SplitterGadget(#Window_Main_Splitter_0, 10, 70, 580, 280, #Window_Main_List_Files, #Window_Main_Editor_Notes)
EndProcedure

; ***************************************************************************************

Procedure Resize_Window_Main()
  Protected FormWindowWidth, FormWindowHeight
  FormWindowWidth = WindowWidth(#Window_Main)
  FormWindowHeight = WindowHeight(#Window_Main)
  ResizeGadget(#Window_Main_Splitter_0, 10, 70, FormWindowWidth - 20, FormWindowHeight - 120)
EndProcedure

; ***************************************************************************************

Procedure Open_Window_About(x = 0, y = 0, width = 300, height = 120)
  OpenWindow(#Window_About, #PB_Ignore, #PB_Ignore, width, height, "About", #PB_Window_SystemMenu | #PB_Window_Tool, WindowID(#Window_Main))
  Frame3DGadget(#Window_About_Frame_3D, 5, 5, 290, 60, "")
  TextGadget(#Window_About_Text_Version, 10, 10, 280, 20, "Version 1.0")
  ButtonGadget(#Window_About_Button_Close, 100, 80, 100, 25, "Close")
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

