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

#CallEventMenuCount = 1
#CallEventGadgetCount = 5
#CallEventWindowCount = 3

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
    Data.i @EventMenu_Win_A_Mi_1()
  CallEventGadget:
    Data.i @EventGadget_Win_A_Btn_1()
    Data.i @EventGadget_Win_A_Btn_2()
    Data.i @MyEventDispatch()
    Data.i @EventGadget_Win_A_Img_1()
    Data.i @EventGadget_Win_A_Img_3()
  CallEventSize:
    Data.i @EventSize_Win_A()
    Data.i @EventSize_Win_B()
    Data.i @EventSize_Win_C()
  CallEventExit:
    Data.i @EventExit_Win_A()
    Data.i @EventExit_Win_B()
    Data.i @EventExit_Win_C()
EndDataSection

; *********************************************************************************************************
; IDE Options = PureBasic 5.50 (MacOS X - x64)
; CursorPosition = 59
; FirstLine = 23
; Folding = -
; CompileSourceDirectory
