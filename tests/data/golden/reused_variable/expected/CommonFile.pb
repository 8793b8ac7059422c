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
  #Window_Squares
EndEnumeration

;- Menubar Constants
Enumeration
EndEnumeration

;- MenuItem Constants
Enumeration
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_Squares_Spin_Size
  #Window_Squares_Button_Draw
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
Global Window_Squares = #Window_Squares
Global Squares
Global txt
Global Spin_Size = #Window_Squares_Spin_Size
Global Button_Draw = #Window_Squares_Button_Draw

; ***************************************************************************************

Procedure Open_Window_Squares(x = 0, y = 0, width = 300, height = 200)
  OpenWindow(#Window_Squares, x, y, width, height, "Squares", #PB_Window_SystemMenu)
  Squares = TextGadget(#PB_Any, 10, 10, 120, 20, "Size of the squares")
  squares = TextGadget(#PB_Any, 10, 40, 120, 20, "Number of squares")
  txt = TextGadget(#PB_Any, 10, 70, 120, 20, "Colour")
  txt = TextGadget(#PB_Any, 10, 100, 120, 20, "Border")
  SpinGadget(#Window_Squares_Spin_Size, 140, 10, 80, 20, 1, 100, #PB_Spin_Numeric)
  SetGadgetState(#Window_Squares_Spin_Size, 10)
  ButtonGadget(#Window_Squares_Button_Draw, 140, 140, 100, 25, "Draw")
EndProcedure

; ***************************************************************************************

Procedure Window_Squares_Events(event)
  Select event
    Case #PB_Event_CloseWindow
      ProcedureReturn #False

    Case #PB_Event_Menu
      Select EventMenu()
      EndSelect

    Case #PB_Event_Gadget
      Select EventGadget()
        Case #Window_Squares_Spin_Size
        Case #Window_Squares_Button_Draw
      EndSelect
  EndSelect
  ProcedureReturn #True
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

