; Hookwright - LoadLanguage

; *********************************************************************************************************

; Constant Always Overwrite
#MaxLanguage = 6

Global NewMap MyLanguage.s()

; *********************************************************************************************************

; Field number field of a Catalog line. Fields are separated by ";"; a field
; in double quotes may hold ";", and two double quotes in it stand for one.
Procedure.s CatalogField(line.s, field)
  Protected pos = 1, index = 1, stop, text.s
  Repeat
    text = ""
    stop = pos
    While Mid(line, stop, 1) = " " Or Mid(line, stop, 1) = #TAB$
      stop + 1
    Wend
    If Mid(line, stop, 1) = #DQUOTE$
      ; The closing quote is followed by ";" or the end of the line.
      pos = stop + 1
      While pos <= Len(line)
        If Mid(line, pos, 1) = #DQUOTE$
          stop = pos + 1
          While Mid(line, stop, 1) = " " Or Mid(line, stop, 1) = #TAB$
            stop + 1
          Wend
          If stop > Len(line) Or Mid(line, stop, 1) = ";"
            pos = stop
            Break
          EndIf
          If Mid(line, pos + 1, 1) = #DQUOTE$
            pos + 1
          EndIf
        EndIf
        text = text + Mid(line, pos, 1)
        pos + 1
      Wend
    Else
      stop = FindString(line, ";", pos)
      If stop = 0
        stop = Len(line) + 1
      EndIf
      If stop > pos
        text = Mid(line, pos, stop - pos)
      EndIf
      pos = stop
    EndIf
    If index = field
      ProcedureReturn text
    EndIf
    index + 1
    pos + 1
  Until pos > Len(line) + 1
  ProcedureReturn ""
EndProcedure

Procedure LoadLanguage()

  Protected path.s, temp.s, entry.s, text.s, index
  
  path = GetPathPart(ProgramFilename()) + "Catalog"
  
  Restore DefaultLanguage
  For index = 1 To #MaxLanguage
    Read.s entry
    MyLanguage(entry) = entry
  Next
  
  ; Can be changed from her...
  If ReadFile(0, path)
    ReadString(0) ; the header line
    While Eof(0) = 0
      temp = ReadString(0)
      entry = CatalogField(temp, 1)
      text = CatalogField(temp, 2)
      If text
        MyLanguage(entry) = text
      Else
        MyLanguage(entry) = entry
      EndIf
    Wend
    CloseFile(0)
  EndIf
EndProcedure

; *********************************************************************************************************

LoadLanguage()

; *********************************************************************************************************

DataSection
  ; Part Always Overwrite
  DefaultLanguage:
  Data.s "Edit\tX"
  Data.s "Cut"
  Data.s "Save"
  Data.s "Go"
  Data.s "Open"
  Data.s "Quoted"
  EndDefaultLanguage:
  ; End Part Always Overwrite
EndDataSection

; *********************************************************************************************************

; IDE Options = PureBasic 5.10 (Windows - x86)
; CursorPosition = 23
; FirstLine = 3
; Folding = -
