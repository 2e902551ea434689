# Warnings and floating-point rules for every target of ours.
function(ventora_compile_defaults target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion
        # A fused multiply-add would skip a rounding the figures depend on.
        -ffp-contract=off
        $<$<BOOL:${VENTORA_WERROR}>:-Werror>)
endfunction()
