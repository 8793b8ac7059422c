Procedure Beep2()
  Debug "beep"
EndProcedure
