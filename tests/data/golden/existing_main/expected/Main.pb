; developer's own main file
IncludeFile "CommonFile.pb"
IncludeFile "EventMain.pb"
Procedure Main()
  Open_Window_0() : Debug "Open_Window_0() again"
  If WindowID(#Window_0)
    
    CompilerIf #PB_Compiler_OS = #PB_OS_MacOS
      If Not IsMenu(#Window_0)
        CreateMenu(0, WindowID(#Window_0))
      EndIf
      MenuItem(#PB_Menu_About, "")
      MenuItem(#PB_Menu_Preferences, "")
      MenuItem(#PB_Menu_Quit, "")
    CompilerEndIf
  EndIf
  If WindowID(#Window_0) : Beep() : EndIf
  CompilerIf #PB_Compiler_OS = #PB_OS_Windows
    MenuItem(#PB_Menu_Quit, "")
  CompilerEndIf
EndProcedure
