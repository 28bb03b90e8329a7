# Puts the style and the two scripts into the page's template, in place of
# the comments that mark where they go.
file(READ ${TEMPLATE} page)
foreach(part STYLE CORE SCRIPT)
  file(READ ${${part}} text)
  string(FIND "${text}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${${part}} holds </script and cannot be put inside the page")
  endif()
  string(REPLACE "<!--${part}-->" "${text}" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
