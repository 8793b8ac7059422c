; developer's own main file
IncludeFile "CommonFile.pb"
IncludeFile "EventMain.pb"
Procedure Main()
  Open_WindowXY() : Debug "open_windowxy() again"
  If WindowID(#Window_9)
  EndIf
  If WindowID(#Window_1) : Beep() : EndIf
  CompilerIf #PB_Compiler_OS = #PB_OS_Windows
    MenuItem(#PB_Menu_Quit, "")
  CompilerEndIf
EndProcedure
