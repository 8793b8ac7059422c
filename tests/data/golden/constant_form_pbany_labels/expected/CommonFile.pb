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
  #Window_Login
EndEnumeration

;- Menubar Constants
Enumeration
EndEnumeration

;- MenuItem Constants
Enumeration
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_Login_String_User
  #Window_Login_String_Password
  #Window_Login_Button_Ok
  #Window_Login_Button_Cancel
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

Procedure Open_Window_Login(x = 0, y = 0, width = 320, height = 150)
  OpenWindow(#Window_Login, x, y, width, height, "Login", #PB_Window_SystemMenu | #PB_Window_ScreenCentered)
  FrameGadget(#PB_Any, 5, 5, 310, 90, "Account")
  TextGadget(#PB_Any, 15, 25, 80, 20, "User:")
  StringGadget(#Window_Login_String_User, 100, 25, 200, 20, "")
  TextGadget(#PB_Any, 15, 55, 80, 20, "Password:")
  StringGadget(#Window_Login_String_Password, 100, 55, 200, 20, "", #PB_String_Password)
  ButtonGadget(#Window_Login_Button_Ok, 110, 110, 90, 25, "OK")
  ButtonGadget(#Window_Login_Button_Cancel, 220, 110, 90, 25, "Cancel")
  SetActiveGadget(#Window_Login_String_User)
EndProcedure

; ***************************************************************************************

Procedure Window_Login_Events(event)
  Select event
    Case #PB_Event_CloseWindow
      ProcedureReturn #False

    Case #PB_Event_Menu
      Select EventMenu()
      EndSelect

    Case #PB_Event_Gadget
      Select EventGadget()
        Case #Window_Login_Button_Ok
        Case #Window_Login_Button_Cancel
      EndSelect
  EndSelect
  ProcedureReturn #True
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

