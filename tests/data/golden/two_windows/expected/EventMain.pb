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
#CallEventGadgetCount = 9
#CallEventWindowCount = 2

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
    Data.i @EventMenu_Window_Main_MenuItem_Open()
    Data.i @EventMenu_Window_Main_MenuItem_Quit()
    Data.i @EventMenu_Window_Main_Toolbar_Open()
  CallEventGadget:
    Data.i @MyEventDispatch()
    Data.i @MyEventDispatch()
    Data.i @EventGadget_Window_Main_Image_Logo()
    Data.i @EventGadget_Window_Main_List_Files()
    Data.i @EventGadget_Window_Main_Editor_Notes()
    Data.i @EventGadget_Window_Main_Splitter_0()
    Data.i @MyEventDispatch()
    Data.i @MyEventDispatch()
    Data.i @EventGadget_Window_About_Button_Close()
  CallEventSize:
    Data.i @EventSize_Window_Main()
    Data.i @EventSize_Window_About()
  CallEventExit:
    Data.i @EventExit_Window_Main()
    Data.i @EventExit_Window_About()
EndDataSection

; *********************************************************************************************************
; IDE Options = PureBasic 5.50 (MacOS X - x64)
; CursorPosition = 59
; FirstLine = 23
; Folding = -
; CompileSourceDirectory
