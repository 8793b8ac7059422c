;-TOP

; Hookwright - CommonFile (Do Not Edit - Always Overwrite)

; ***************************************************************************************

Procedure MyEventResizeGadget(Gadget, x, y, width, height)
  If IsGadget(Gadget)
    ResizeGadget(Gadget, x, y, width, height)
  EndIf
EndProcedure

Macro ResizeGadget(Gadget, x, y, width, height)
  MyEventResizeGadget(Gadget, x, y, width, height)
EndMacro

; ***************************************************************************************

;- Window Constants
Enumeration
  #Dlg
EndEnumeration

;- Menubar Constants
Enumeration
EndEnumeration

;- MenuItem Constants
Enumeration
EndEnumeration

;- Gadget Constants
Enumeration
  #Dlg_Img_Preview
  #Dlg_Btn_Apply
  #Dlg_Btn_Close
EndEnumeration

;- StatusBar Constants
Enumeration
EndEnumeration

;- ToolBar Constants
Enumeration
EndEnumeration

;- Font Constants
Enumeration
  #Font_Big
EndEnumeration

;- Image Constants
Enumeration
  #Img_Apply
  #MyImage_0
EndEnumeration


; ***************************************************************************************

;- Load Font
LoadFont(#Font_Big, "Arial", 14)

;- Image Plugin

UseJPEGImageDecoder()
UseJPEG2000ImageDecoder()
UsePNGImageDecoder()

;- Load Images
LoadImage(#Img_Apply, "apply.jpg")
LoadImage(#MyImage_0, "preview.png")


; ***************************************************************************************

Procedure Open_Dlg(x = 0, y = 0, width = 320, height = 200)
  OpenWindow(#Dlg, x, y, width, height, "Größe ändern", #PB_Window_SystemMenu)
  ImageGadget(#Dlg_Img_Preview, 10, 10, 64, 64, 0)
  ButtonImageGadget(#Dlg_Btn_Apply, 80, 10, 64, 64, 0)
  ButtonGadget(#Dlg_Btn_Close, 10, 100, 100, 25, "Schließen")
EndProcedure

; ***************************************************************************************


; ***************************************************************************************

Procedure ShowDlgMenu()
  CreateMenu(0, WindowID(#Dlg))
  MenuItem(1, "Reset")
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

