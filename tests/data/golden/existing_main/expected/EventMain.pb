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

#CallEventMenuCount = 0
#CallEventGadgetCount = 1
#CallEventWindowCount = 1

; *********************************************************************************************************

Procedure MyEventMenu()
  Protected MenuID = EventMenu()
  Select MenuID
    Case 0 To #CallEventMenuCount - 1
      *CallEventMenu\Invoke[MenuID]()
    ; Begin MacMenus
    CompilerIf #PB_Compiler_OS = #PB_OS_MacOS  
      Case #PB_Menu_About
        EventMenu_MacAbout()
      Case #PB_Menu_Preferences
        EventMenu_MacPreferences()
      Case #PB_Menu_Quit
        EventMenu_MacQuit()
    CompilerEndIf
    ; End MacMenus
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
  CallEventGadget:
    Data.i @EventGadget_Window_0_Button_0()
  CallEventSize:
    Data.i @EventSize_Window_0()
  CallEventExit:
    Data.i @EventExit_Window_0()
EndDataSection

; *********************************************************************************************************
; IDE Options = PureBasic 5.50 (MacOS X - x64)
; CursorPosition = 39
; FirstLine = 13
; Folding = --
; CompileSourceDirectory
