;-TOP

; Hookwright -  Event Gadget

; ***************************************************************************************

Procedure EventGadget_Dlg_Img_Preview()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Dlg_Btn_Apply()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Dlg_Btn_Close()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

