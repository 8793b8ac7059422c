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
  #Gallery
EndEnumeration

;- Menubar Constants
Enumeration
EndEnumeration

;- MenuItem Constants
Enumeration
EndEnumeration

;- Gadget Constants
Enumeration
  #Gallery_Pic_Logo
  #Gallery_Btn_Icon
  #Gallery_Pic_A
  #Gallery_Pic_B
  #Gallery_Pic_C
  #Gallery_Pic_D
EndEnumeration

;- StatusBar Constants
Enumeration
EndEnumeration

;- ToolBar Constants
Enumeration
EndEnumeration

;- Font Constants
Enumeration
EndEnumeration

;- Image Constants
Enumeration
  #Img_Logo
  #Img_Icon
  #MyImage_0
  #MyImage_1
EndEnumeration


; ***************************************************************************************

;- Load Font

;- Image Plugin

UseJPEGImageDecoder()
UseJPEG2000ImageDecoder()
UsePNGImageDecoder()
UseTIFFImageDecoder()
UseTGAImageDecoder()

;- Catch Images
CatchImage(#Img_Logo, ?Img_Logo)
CatchImage(#Img_Icon, ?Img_Icon)
CatchImage(#MyImage_0, ?MyImage_0)
CatchImage(#MyImage_1, ?MyImage_1)

;- Images
DataSection
  Img_Logo:
  IncludeBinary "res/logo.png"
  Img_Icon:
  IncludeBinary "res/icon.JPEG"
  MyImage_0:
  IncludeBinary "pics/a.tga"
  MyImage_1:
  IncludeBinary "b.tif"
EndDataSection

; ***************************************************************************************

Procedure Open_Gallery(x = 0, y = 0, width = 500, height = 300)
  OpenWindow(#Gallery, x, y, width, height, "Gallery", #PB_Window_SystemMenu)
  ImageGadget(#Gallery_Pic_Logo, 10, 10, 100, 100, ImageID(#Img_Logo))
  ButtonImageGadget(#Gallery_Btn_Icon, 120, 10, 40, 40, ImageID(#Img_Icon))
  ImageGadget(#Gallery_Pic_A, 10, 120, 64, 64, ImageID(#MyImage_0))
  ImageGadget(#Gallery_Pic_B, 80, 120, 64, 64, ImageID(#MyImage_0))
  ImageGadget(#Gallery_Pic_C, 150, 120, 64, 64, ImageID(#Img_Logo))
  ImageGadget(#Gallery_Pic_D, 220, 120, 64, 64, ImageID(#MyImage_1))
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

