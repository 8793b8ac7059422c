;-TOP

; Hookwright -  Event Gadget

; ***************************************************************************************

Procedure EventGadget_frmMain_btnOk()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      SetGadgetText(#frmMain_String_0, "clicked")
      DisableGadget(#frmMain_btnOk, #True) ; Window_0 in a comment stays
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_frmMain_String_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

