; The developer's helpers, included by Main.pb
Procedure ShowMain()
  If Not IsWindow(#frmMain)
    Open_frmMain()
  EndIf
  SetGadgetText(#frmMain_String_0, "ready")
  DisableGadget(#frmMain_btnOk, #False)
  SetMenuItemState(#frmMain_Menu, #frmMain_mnuOpen, 0)
  ; #Window_0x_Other and Open_Window_0x() belong to another window
  Debug "Window_0"
EndProcedure
