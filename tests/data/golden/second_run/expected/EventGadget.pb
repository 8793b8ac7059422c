;-TOP

; Hookwright -  Event Gadget

; ***************************************************************************************

Procedure EventGadget_Window_0_Button_10()
  ; left over from an older form
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Button_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      Debug "Button 0 clicked"
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Button_1()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

