;
; EnableXP
Procedure EventGadget_Window_0_Button_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

