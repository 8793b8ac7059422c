;-TOP

; Hookwright -  Event Gadget

; ***************************************************************************************

Procedure EventGadget_Window_0_String_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Button_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_ButtonNew()
  ButtonNew(EventType())
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Button_Go()
  ButtonGo(EventType())
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Image_Logo()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Panel_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Container_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Check_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_List_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Editor_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

Procedure EventGadget_Window_0_Splitter_0()
  
  Select EventType()
    Case #PB_EventType_LeftClick
      
  EndSelect
  
EndProcedure

; ***************************************************************************************

