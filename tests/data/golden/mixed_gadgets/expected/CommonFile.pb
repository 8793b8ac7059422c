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
  #Window_Search
EndEnumeration

;- Menubar Constants
Enumeration
  #Window_Search_Menu
EndEnumeration

;- MenuItem Constants
Enumeration
  #Window_Search_MenuItem_Clear
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_Search_Text_2_Copy1
  #Window_Search_String_Search
  #Window_Search_Button_Find
  #Window_Search_Check_Case
  #Window_Search_List_Results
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

; Form variables
Global String_Search = #Window_Search_String_Search
Global Text_2_Copy1
Global List_Results = #Window_Search_List_Results

; ***************************************************************************************

Procedure Open_Window_Search(x = 0, y = 0, width = 400, height = 300)
  OpenWindow(#Window_Search, x, y, width, height, "Search", #PB_Window_SystemMenu | #PB_Window_SizeGadget)
  CreateMenu(#Window_Search_Menu, WindowID(#Window_Search))
  MenuTitle("Edit")
  MenuItem(#Window_Search_MenuItem_Clear, "Clear")
  TextGadget(#Window_Search_Text_2_Copy1, 10, 10, 60, 20, "Find:")
  StringGadget(#Window_Search_String_Search, 80, 10, 200, 20, "")
  GadgetToolTip(#Window_Search_String_Search, "Text to find")
  ButtonGadget(#Window_Search_Button_Find, 290, 10, 100, 25, "Find")
  CheckBoxGadget(#Window_Search_Check_Case, 80, 35, 200, 20, "Match case")
  Text_2_Copy1 = TextGadget(#PB_Any, 10, 60, 60, 20, "Results:")
  ListIconGadget(#Window_Search_List_Results, 10, 85, 380, 180, "File", 200, #PB_ListIcon_FullRowSelect)
  AddGadgetColumn(#Window_Search_List_Results, 1, "Line", 80)
EndProcedure

; ***************************************************************************************

Procedure Resize_Window_Search()
  Protected FormWindowWidth, FormWindowHeight
  FormWindowWidth = WindowWidth(#Window_Search)
  FormWindowHeight = WindowHeight(#Window_Search) - MenuHeight()
  ResizeGadget(#Window_Search_String_Search, 80, 10, FormWindowWidth - 200, 20)
  ResizeGadget(#Window_Search_List_Results, 10, 85, FormWindowWidth - 20, FormWindowHeight - 95)
EndProcedure

; ***************************************************************************************

Procedure Window_Search_Events(event)
  Select event
    Case #PB_Event_SizeWindow
      Resize_Window_Search()
    Case #PB_Event_CloseWindow
      ProcedureReturn #False

    Case #PB_Event_Menu
      Select EventMenu()
        Case #Window_Search_MenuItem_Clear
      EndSelect

    Case #PB_Event_Gadget
      Select EventGadget()
        Case #Window_Search_Button_Find
        Case #Window_Search_List_Results
      EndSelect
  EndSelect
  ProcedureReturn #True
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

