; The developer's helpers, included by Main.pb
Procedure ShowMain()
  If Not IsWindow(#Window_0)
    Open_Window_0()
  EndIf
  SetGadgetText(#Window_0_String_0, "ready")
  DisableGadget(#Window_0_Button_0, #False)
  SetMenuItemState(#Window_0_Menu, #Window_0_MenuItem_Open, 0)
  ; #Window_0x_Other and Open_Window_0x() belong to another window
  Debug "Window_0"
EndProcedure
