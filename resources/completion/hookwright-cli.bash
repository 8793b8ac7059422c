# bash completion for hookwright-cli                       -*- shell-script -*-
#
# Installed as share/bash-completion/completions/hookwright-cli, where
# bash-completion loads it the first time Tab is pressed after
# hookwright-cli; without bash-completion, source it from ~/.bashrc.
# Completes the commands, the options of the command on the line, the
# kinds of --bind (window:, menu:, ...), the keys and values of --set, the
# project file (.pbm), the common files of 'new' (.pbf, .pb), the project or
# form file of 'preview' and the folder of its --out. Needs nothing but bash.

# Bash splits words at the characters of COMP_WORDBREAKS, so
# "--set Parend=1" reaches us as "--set" "Parend" "=" "1". Glues those
# pieces together again into _hwc_words; _hwc_cword is the word being
# completed.
_hookwright_cli_words()
{
    local i w glue=0
    _hwc_words=()
    _hwc_cword=0
    for ((i = 0; i < ${#COMP_WORDS[@]}; i++)); do
        w=${COMP_WORDS[i]}
        if ((i > 0)) && [[ $w =~ ^[=:]+$ ]]; then
            _hwc_words[-1]+=$w
            glue=1
        elif ((glue)); then
            _hwc_words[-1]+=$w
            glue=0
        else
            _hwc_words+=("$w")
        fi
        ((i == COMP_CWORD)) && _hwc_cword=$((${#_hwc_words[@]} - 1))
    done
    ((${#_hwc_words[@]})) || _hwc_words=("")
}

# Sets COMPREPLY to the words of $2... that start with $1. Readline only
# replaces what follows the last word-break character (":" or "=") of the
# word, so that much is taken off the front of each.
_hookwright_cli_reply()
{
    local cur=$1 word head="" i
    shift
    for ((i = ${#cur} - 1; i >= 0; i--)); do
        if [[ ${COMP_WORDBREAKS-} == *"${cur:i:1}"* ]]; then
            head=${cur:0:i+1}
            break
        fi
    done
    COMPREPLY=()
    for word; do
        [[ $word == "$cur"* ]] && COMPREPLY+=("${word#"$head"}")
    done
}

# Sets COMPREPLY to the folders and the files matching the patterns $2...
# that start with $1.
_hookwright_cli_files()
{
    local cur=$1 pattern
    shift
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -d -- "$cur")
    for pattern; do
        mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -f -X "!$pattern" -- "$cur")
    done
}

_hookwright_cli()
{
    local _hwc_words _hwc_cword
    _hookwright_cli_words
    local cur=${_hwc_words[_hwc_cword]} prev="" command="" value="" lead="" i w
    local -i positional=0
    ((_hwc_cword > 0)) && prev=${_hwc_words[_hwc_cword - 1]}

    # The command is the first word that is neither an option nor the value
    # of an option that takes one; the words after it are the files.
    for ((i = 1; i < _hwc_cword; i++)); do
        w=${_hwc_words[i]}
        case $w in
            --bind | --set | --out | --scale | --mark) ((i++)) ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=$w; else positional+=1; fi ;;
        esac
    done

    # The value of an option, given as the next word or after "=".
    local option=""
    case $prev in --bind | --set | --out | --scale | --mark) option=$prev value=$cur ;; esac
    case $cur in --bind=* | --set=* | --out=* | --scale=* | --mark=*) option=${cur%%=*} lead=$option= value=${cur#*=} ;; esac
    if [[ $option == --out ]]; then
        [[ -n $lead ]] && cur=$value
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
    fi
    if [[ $option == --scale ]]; then
        _hookwright_cli_reply "$cur" "$lead"{1,2,3,4}
        return
    fi
    # The names of --mark are in the forms, which are not read here.
    [[ $option == --mark ]] && { COMPREPLY=(); return; }
    if [[ $option == --bind ]]; then
        # KIND:OLD=NEW; only the kind can be known here.
        [[ $value == *:* ]] && { COMPREPLY=(); return; }
        compopt -o nospace 2>/dev/null
        _hookwright_cli_reply "$cur" "$lead"{window,menu,menuitem,statusbar,toolbar,gadget}:
        return
    fi
    if [[ $option == --set ]]; then
        local keys=(Parend PB_Ignore Multilang Image_Include Image_Null Utf8 MacMenuEvents) key
        if [[ $value == *=* ]]; then
            key=${value%%=*}
            [[ " ${keys[*]} " == *" $key "* ]] || { COMPREPLY=(); return; }
            _hookwright_cli_reply "$cur" "$lead$key="{0,1}
        else
            compopt -o nospace 2>/dev/null
            _hookwright_cli_reply "$cur" "${keys[@]/#/$lead}"
            COMPREPLY=("${COMPREPLY[@]/%/=}")
        fi
        return
    fi

    if [[ $cur == -* ]]; then
        local options=()
        case $command in
            "") options=(--help --version) ;;
            generate) options=(--bind --accept-suggestions --allow-unbound --dry-run) ;;
            watch) options=(--bind --accept-suggestions --allow-unbound) ;;
            new) options=(--set --force) ;;
            undo) options=(--force) ;;
            preview) options=(--out --scale --mark --layout) ;;
        esac
        # An option that is on the line already is not offered again, but
        # --bind, --set and --mark can be given many times.
        local given=" ${_hwc_words[*]:1:_hwc_cword-1} ${_hwc_words[*]:_hwc_cword+1} " offered=() o
        for o in "${options[@]}"; do
            case $o in --bind | --set | --mark) offered+=("$o"); continue ;; esac
            [[ $given == *" $o "* ]] || offered+=("$o")
        done
        _hookwright_cli_reply "$cur" "${offered[@]}"
        return
    fi

    case $command in
        "") _hookwright_cli_reply "$cur" generate watch new undo where preview ;;
        generate | watch | undo | new | where)
            if ((positional == 0)); then
                _hookwright_cli_files "$cur" '*.[pP][bB][mM]'
            elif [[ $command == new ]]; then
                _hookwright_cli_files "$cur" '*.[pP][bB]' '*.[pP][bB][fF]'
            else
                COMPREPLY=()
            fi
            ;;
        preview)
            if ((positional == 0)); then
                _hookwright_cli_files "$cur" '*.[pP][bB][mM]' '*.[pP][bB][fF]'
            else
                COMPREPLY=()
            fi
            ;;
        *) COMPREPLY=() ;;
    esac
}
complete -F _hookwright_cli hookwright-cli
