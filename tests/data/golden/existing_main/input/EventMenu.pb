; IDE Options = PureBasic 5.50 (MacOS X - x64)
; Folding = -
