;-TOP

; Hookwright - EventMain (Do Not Edit - Always Overwrite)

; *********************************************************************************************************

; Init Event Pointer

Prototype MyProtoInvoke()

Structure udtCallEvent
  Invoke.MyProtoInvoke[0]
EndStructure

Global *CallEventMenu.udtCallEvent = ?CallEventMenu
Global *CallEventGadget.udtCallEvent = ?CallEventGadget
Global *CallEventSize.udtCallEvent = ?CallEventSize
Global *CallEventExit.udtCallEvent = ?CallEventExit

#CallEventMenuCount = 3
#CallEventGadgetCount = 11
#CallEventWindowCount = 1

; *********************************************************************************************************

Procedure MyEventMenu()
  Protected MenuID = EventMenu()
  Select MenuID
    Case 0 To #CallEventMenuCount - 1
      *CallEventMenu\Invoke[MenuID]()
  EndSelect
EndProcedure

; *********************************************************************************************************

Procedure MyEventGadget()
  Protected GadgetID = EventGadget()
  Select GadgetID
    Case 0 To #CallEventGadgetCount - 1
      *CallEventGadget\Invoke[GadgetID]()
  EndSelect
EndProcedure

; *********************************************************************************************************

Procedure MyEventSize()
  Protected WindowID = EventWindow()
  Select WindowID
    Case 0 To #CallEventWindowCount - 1
      *CallEventSize\Invoke[WindowID]()
  EndSelect
EndProcedure

; *********************************************************************************************************

Procedure MyEventExit()
  Protected WindowID = EventWindow()
  Select WindowID
    Case 0 To #CallEventWindowCount - 1
      *CallEventExit\Invoke[WindowID]()
  EndSelect
EndProcedure

; *********************************************************************************************************

Procedure MyEventDispatch()
  ; Do nothing
EndProcedure

; *********************************************************************************************************

DataSection
  CallEventMenu:
    Data.i @EventMenu_Window_0_Toolbar_Open()
    Data.i @EventMenu_Window_0_MenuItem_1()
    Data.i @EventMenu_Window_0_MenuItem_2()
  CallEventGadget:
    Data.i @EventGadget_Window_0_String_0()
    Data.i @EventGadget_Window_0_Button_0()
    Data.i @EventGadget_Window_0_ButtonNew()
    Data.i @EventGadget_Window_0_Button_Go()
    Data.i @EventGadget_Window_0_Image_Logo()
    Data.i @EventGadget_Window_0_Panel_0()
    Data.i @EventGadget_Window_0_Container_0()
    Data.i @EventGadget_Window_0_Check_0()
    Data.i @EventGadget_Window_0_List_0()
    Data.i @EventGadget_Window_0_Editor_0()
    Data.i @EventGadget_Window_0_Splitter_0()
  CallEventSize:
    Data.i @EventSize_Window_0()
  CallEventExit:
    Data.i @EventExit_Window_0()
EndDataSection

; *********************************************************************************************************
; IDE Options = PureBasic 5.50 (MacOS X - x64)
; CursorPosition = 59
; FirstLine = 23
; Folding = -
; CompileSourceDirectory
