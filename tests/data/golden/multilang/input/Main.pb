;-TOP
;- Hookwright - Main Program

EnableExplicit

Global ExitApplication = 0
Global StatusText$

IncludeFile "CommonFile.pb"
IncludeFile "lib/Texts.pbi"
IncludeFile "EventMenu.pb"
IncludeFile "EventGadget.pb"
IncludeFile "EventWindow.pb"
IncludeFile "EventMain.pb"

Procedure Main()
  Open_Window_Edit()
  If WindowID(#Window_Edit)
    BindEvent(#PB_Event_Menu, @MyEventMenu())
    BindEvent(#PB_Event_Gadget, @MyEventGadget())
    BindEvent(#PB_Event_SizeWindow, @MyEventSize())
    BindEvent(#PB_Event_CloseWindow, @MyEventExit())
    StatusText$ = MyLanguage("Welcome")
    Repeat
      WaitWindowEvent()
    Until ExitApplication = 1
  EndIf
EndProcedure : Main()
End
