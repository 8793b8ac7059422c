;-TOP

; Hookwright -  Event Gadget

; ***************************************************************************************

Procedure EventGadget_hwnd_Button_Start()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

