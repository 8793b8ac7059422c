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
  #Window_0_Toolbar_Open
  #Window_0_MenuItem_1
  #Window_0_MenuItem_2
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_0_String_0
  #Window_0_Button_0
  #Window_0_ButtonNew
  #Window_0_Button_Go
  #Window_0_Image_Logo
  #Window_0_Panel_0
  #Window_0_Container_0
  #Window_0_Check_0
  #Window_0_List_0
  #Window_0_Editor_0
  #Window_0_Splitter_0
EndEnumeration

;- StatusBar Constants
Enumeration
  #Window_0_StatusBar
EndEnumeration

;- ToolBar Constants
Enumeration
  #Window_0_ToolBar
EndEnumeration

;- Font Constants
Enumeration
EndEnumeration

;- Image Constants
Enumeration
  #Img_0
  #Img_1
EndEnumeration


; ***************************************************************************************

;- Load Font

;- Image Plugin

UsePNGImageDecoder()

;- Load Images
LoadImage(#Img_0, "icons\go.png")
LoadImage(#Img_1, "icons\stop.png")


; ***************************************************************************************

Declare ButtonNew(EventType)
Declare ButtonGo(EventType)
Declare FileOpen(Event)

; ***************************************************************************************

Procedure Open_Window_0(x = 0, y = 0, width = 600, height = 400)
  OpenWindow(#Window_0, x, y, width, height, "Address Book", #PB_Window_SystemMenu | #PB_Window_SizeGadget)
  CreateToolbar(#Window_0_ToolBar, WindowID(#Window_0))
  ToolBarStandardButton(#Window_0_Toolbar_Open, #PB_ToolBarIcon_Open)
  ToolBarToolTip(#Window_0_ToolBar, #Window_0_Toolbar_Open, "Open")
  CreateStatusBar(#Window_0_StatusBar, WindowID(#Window_0))
  AddStatusBarField(200)
  StatusBarText(#Window_0_StatusBar, 0, "Ready")
  CreateMenu(#Window_0_Menu, WindowID(#Window_0))
  MenuTitle("File")
  MenuItem(#Window_0_MenuItem_1, "Open")
  MenuBar()
  MenuItem(#Window_0_MenuItem_2, "Quit")
  TextGadget(#PB_Any, 10, 10, 80, 20, "Name:")
  StringGadget(#Window_0_String_0, 100, 10, 200, 20, "")
  ButtonGadget(#Window_0_Button_0, 310, 10, 100, 25, "OK")
  GadgetToolTip(#Window_0_Button_0, "Save the entry")
  ButtonGadget(#Window_0_ButtonNew, 420, 10, 80, 25, "New")
  ButtonImageGadget(#Window_0_Button_Go, 510, 10, 32, 25, ImageID(#Img_0))
  ImageGadget(#Window_0_Image_Logo, 550, 10, 32, 32, ImageID(#Img_1))
  PanelGadget(#Window_0_Panel_0, 10, 50, 580, 200)
  AddGadgetItem(#Window_0_Panel_0, -1, "Tab 1")
  ContainerGadget(#Window_0_Container_0, 10, 10, 300, 100, #PB_Container_Raised)
  CheckBoxGadget(#Window_0_Check_0, 10, 10, 120, 20, "Active")
  CloseGadgetList()
  AddGadgetItem(#Window_0_Panel_0, -1, "Tab 2")
  TextGadget(#PB_Any, 10, 10, 80, 20, "Notes:")
  CloseGadgetList()
  ListViewGadget(#Window_0_List_0, 0, 0, 0, 0)
  EditorGadget(#Window_0_Editor_0, 0, 0, 0, 0)
  SplitterGadget(#Window_0_Splitter_0, 10, 260, 580, 100, #Window_0_List_0, #Window_0_Editor_0)
  SetGadgetState(#Window_0_Splitter_0, 290)
EndProcedure

; ***************************************************************************************

Procedure Resize_Window_0()
  Protected FormWindowWidth, FormWindowHeight
  FormWindowWidth = WindowWidth(#Window_0)
  FormWindowHeight = WindowHeight(#Window_0) - StatusBarHeight(#Window_0_StatusBar) - MenuHeight() - ToolBarHeight(#Window_0_ToolBar)
  ResizeGadget(#Window_0_Panel_0, 10, 50, FormWindowWidth - 20, FormWindowHeight - 180)
  ResizeGadget(#Window_0_Splitter_0, 10, FormWindowHeight - 110, FormWindowWidth - 20, 100)
EndProcedure

; ***************************************************************************************

Procedure Window_0_Events(event)
  Select event
    Case #PB_Event_SizeWindow
      Resize_Window_0()
    Case #PB_Event_CloseWindow
      ProcedureReturn #False

    Case #PB_Event_Menu
      Select EventMenu()
        Case #Window_0_MenuItem_1
          FileOpen(EventMenu())
        Case #Window_0_MenuItem_2
        Case #Window_0_Toolbar_Open
          FileOpen(EventMenu())
      EndSelect

    Case #PB_Event_Gadget
      Select EventGadget()
        Case #Window_0_Button_0
        Case #Window_0_ButtonNew
          ButtonNew(EventType())
        Case #Window_0_Button_Go
          ButtonGo(EventType())
      EndSelect
  EndSelect
  ProcedureReturn #True
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

