; edited by hand, lost on the next run
