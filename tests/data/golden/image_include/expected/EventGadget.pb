;-TOP

; Hookwright -  Event Gadget

; ***************************************************************************************

Procedure EventGadget_Gallery_Pic_Logo()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Gallery_Btn_Icon()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Gallery_Pic_A()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Gallery_Pic_B()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Gallery_Pic_C()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Gallery_Pic_D()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

