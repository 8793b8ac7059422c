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
  #Window_0
EndEnumeration

;- Menubar Constants
Enumeration
EndEnumeration

;- MenuItem Constants
Enumeration
EndEnumeration

;- Gadget Constants
Enumeration
  #Window_0_Button_1
  #Window_0_Button_2
  #Window_0_Image_0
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
  #Img_0
  #Img_1
EndEnumeration


; ***************************************************************************************

;- Load Font

;- Image Plugin

UsePNGImageDecoder()

;- Catch Images
CatchImage(#Img_0, ?Img_0)
CatchImage(#Img_1, ?Img_1)

;- Images
DataSection
  Img_0:
  IncludeBinary "icons\go.png"
  Img_1:
  IncludeBinary "icons\stop.png"
EndDataSection

; ***************************************************************************************

Procedure Open_Window_0(x = 0, y = 0, width = 200, height = 120)
  OpenWindow(#Window_0, #PB_Ignore, #PB_Ignore, width, height, "Toolbox", #PB_Window_SystemMenu)
  ButtonImageGadget(#Window_0_Button_1, 10, 10, 32, 32, ImageID(#Img_0))
  ButtonImageGadget(#Window_0_Button_2, 50, 10, 32, 32, ImageID(#Img_1))
  ImageGadget(#Window_0_Image_0, 10, 50, 32, 32, ImageID(#Img_0))
EndProcedure

; ***************************************************************************************

UndefineMacro ResizeGadget

; ***************************************************************************************

