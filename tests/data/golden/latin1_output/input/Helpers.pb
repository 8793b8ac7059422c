; Helper code shared by the dialogs

LoadFont(#Font_Big, "Arial", 14)
; LoadImage(#Img_Old, "old.png")

Procedure.i Twice(v)
  ProcedureReturn v * 2
EndProcedure

Procedure ShowDlgMenu()
  CreateMenu(0, WindowID(#Dlg))
  MenuItem(1, "Reset")
EndProcedure
