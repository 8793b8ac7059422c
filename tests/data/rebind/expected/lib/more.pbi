; more helpers, in a folder of the project
Procedure HideMain()
  HideWindow(#frmMain, #True)
EndProcedure
