;
; EnableXP
